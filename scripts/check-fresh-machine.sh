#!/usr/bin/env bash
# Tries the two set-up commands of the README as a newcomer would on a fresh Debian 12
# machine: makes a minimal Debian 12 root (debootstrap --variant=minbase bookworm) in a
# temporary folder, clones this checkout's current commit into it, runs
# `bash scripts/run.sh` and then `bash scripts/test.sh` there as root with nothing else
# installed, prints how long each took, and removes the root. The packages come from this
# machine's own Debian mirror, read from its apt sources. Needs root and some minutes; it
# is not part of the test command. Each command's whole output is kept in a folder it
# names. Exits non-zero if either command fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [[ $(id -u) -ne 0 ]]; then
  echo "check-fresh-machine: needs root (debootstrap, chroot and mounts)" >&2
  exit 2
fi
if ! command -v debootstrap >/dev/null; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
fi

# The first source of Debian's main archive for bookworm, in either format apt reads.
mirror() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$file" ]] || continue
    awk '/^Types:/ { deb = / deb( |$)/ } /^URIs:/ { uri = $2 }
         /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == "bookworm") suite = 1 }
         /^$/ { if (deb && suite && uri) { print uri; found = 1; exit } deb = suite = 0; uri = "" }
         END { if (!found && deb && suite && uri) print uri }' "$file"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$file" ]] || continue
    sed -E 's/\[[^]]*\]//' "$file" | awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }'
  done
}
mirror=$(mirror | head -n 1)
if [[ -z "$mirror" ]]; then
  echo "check-fresh-machine: no bookworm source found in this machine's apt sources" >&2
  exit 2
fi

commit=$(git -C "$root" rev-parse HEAD)
git -C "$root" diff --quiet HEAD || echo "check-fresh-machine: uncommitted changes are not tried, only $commit"

work=$(mktemp -d /var/tmp/heliora-fresh.XXXXXX)
fresh=$work/root
logs=$(mktemp -d /tmp/heliora-fresh-logs.XXXXXX)

# Ends whatever still runs inside the root, then unmounts it; the root is removed only once
# nothing is mounted below it, so that the machine's own /dev or /proc are never touched.
cleanup() {
  local pid
  for pid in /proc/[0-9]*; do
    [[ "$(readlink "$pid/root" 2>/dev/null)" == "$fresh" ]] && kill -9 "${pid#/proc/}" 2>/dev/null
  done
  umount --recursive --lazy "$fresh/dev" "$fresh/sys" "$fresh/proc" 2>/dev/null || true
  if grep -q " $work/" /proc/mounts; then
    echo "check-fresh-machine: $work is still mounted; left in place" >&2
  else
    rm -rf --one-file-system "$work"
  fi
}
trap cleanup EXIT

start=$SECONDS
debootstrap --variant=minbase bookworm "$fresh" "$mirror" >"$logs/debootstrap.log" 2>&1 || {
  tail -n 20 "$logs/debootstrap.log"
  exit 1
}
echo "check-fresh-machine: minimal Debian 12 root made from $mirror in $((SECONDS - start)) s"

mount -t proc proc "$fresh/proc"
mount --rbind /sys "$fresh/sys"
mount --rbind /dev "$fresh/dev"
cp /etc/resolv.conf "$fresh/etc/resolv.conf"
git clone --quiet --no-local "$root" "$fresh/root/heliora3d"
git -C "$fresh/root/heliora3d" checkout --quiet --detach "$commit"
echo "check-fresh-machine: cloned $commit"

# Runs one set-up command in the root as a newcomer's root shell would: a clean environment
# with no display.
try() {
  local name=$1 status=0
  start=$SECONDS
  chroot "$fresh" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd /root/heliora3d && bash scripts/$name.sh" >"$logs/$name.log" 2>&1 || status=$?
  if ((status == 0)); then
    echo "check-fresh-machine: bash scripts/$name.sh passed in $((SECONDS - start)) s"
  else
    tail -n 40 "$logs/$name.log"
    echo "check-fresh-machine: bash scripts/$name.sh FAILED (status $status) after $((SECONDS - start)) s"
  fi
  return "$status"
}

failed=0
try run || failed=1
try test || failed=1
echo "check-fresh-machine: whole outputs in $logs"
exit "$failed"
