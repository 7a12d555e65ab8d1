#include "GlCallLog.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

using TProc = void (*)();
using TGetProcAddress = TProc (*)(const unsigned char*);

std::mutex LogLock;
std::vector<TGlCall>& Calls() {
  static std::vector<TGlCall> calls;
  return calls;
}

void Log(const char* name, void* returnAddress) {
  Dl_info info{};
  const char* caller = dladdr(returnAddress, &info) && info.dli_fname ? info.dli_fname : "?";
  const std::lock_guard<std::mutex> lock(LogLock);
  Calls().push_back({name, caller});
  if (const char* path = std::getenv("HELIORA_GL_CALL_LOG")) {
    if (FILE* file = std::fopen(path, "a")) {
      std::fprintf(file, "%s %s\n", name, caller);
      std::fclose(file);
    }
  }
}

TGetProcAddress RealGetProcAddress() {
  static const auto real =
      reinterpret_cast<TGetProcAddress>(dlsym(RTLD_NEXT, "glXGetProcAddressARB"));
  return real;
}

// One wrapper per watched entry point: it logs the call with its caller, then makes it.
template <typename TSignature, const char* Name>
struct TWatched;

template <typename TResult, typename... TArguments, const char* Name>
struct TWatched<TResult(TArguments...), Name> {
  static inline TResult (*Real)(TArguments...) = nullptr;
  __attribute__((noinline)) static TResult Call(TArguments... arguments) {
    Log(Name, __builtin_return_address(0));
    return Real(arguments...);
  }
};

#define HELIORA_WATCHED(name, signature) \
  constexpr char k_##name[] = #name;     \
  using T_##name = TWatched<signature, k_##name>;

using TEnum = unsigned int;
using TSize = int;
using TPtrSize = long;
HELIORA_WATCHED(glReadPixels, void(int, int, TSize, TSize, TEnum, TEnum, void*))
HELIORA_WATCHED(glReadnPixels, void(int, int, TSize, TSize, TEnum, TEnum, TSize, void*))
HELIORA_WATCHED(glGetTexImage, void(TEnum, int, TEnum, TEnum, void*))
HELIORA_WATCHED(glGetnTexImage, void(TEnum, int, TEnum, TEnum, TSize, void*))
HELIORA_WATCHED(glGetTextureImage, void(unsigned, int, TEnum, TEnum, TSize, void*))
HELIORA_WATCHED(glGetTextureSubImage,
                void(unsigned, int, int, int, int, TSize, TSize, TSize, TEnum, TEnum, TSize, void*))
HELIORA_WATCHED(glGetBufferSubData, void(TEnum, TPtrSize, TPtrSize, void*))
HELIORA_WATCHED(glGetNamedBufferSubData, void(unsigned, TPtrSize, TPtrSize, void*))
HELIORA_WATCHED(glMapBuffer, void*(TEnum, TEnum))
HELIORA_WATCHED(glMapBufferRange, void*(TEnum, TPtrSize, TPtrSize, unsigned))
HELIORA_WATCHED(glMapNamedBuffer, void*(unsigned, TEnum))
HELIORA_WATCHED(glMapNamedBufferRange, void*(unsigned, TPtrSize, TPtrSize, unsigned))
HELIORA_WATCHED(glFinish, void())

// A context's reset status: a reset it caused, once after ReportGraphicsReset.
std::atomic<bool> ResetToReport{false};

template <const char* Name>
struct TResetStatus {
  static inline unsigned int (*Real)() = nullptr;
  static unsigned int Call() {
    constexpr unsigned int kGuiltyContextReset = 0x8253;
    return ResetToReport.exchange(false) ? kGuiltyContextReset : Real();
  }
};
constexpr char kResetStatus[] = "glGetGraphicsResetStatus";
constexpr char kResetStatusArb[] = "glGetGraphicsResetStatusARB";
constexpr char kResetStatusKhr[] = "glGetGraphicsResetStatusKHR";

// Every framebuffer object incomplete, as a driver says of one it cannot make.
unsigned int RefusedFramebufferStatus(unsigned int) {
  constexpr unsigned int kUnsupported = 0x8CDD;
  return kUnsupported;
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && std::strcmp(value, "1") == 0;
}

// The driver's answer to "does it draw on a graphics processor?"
// (GLX_RENDERER_ACCELERATED_MESA), yes where a GPU is to be presented.
using TQueryRenderer = int (*)(int, unsigned int*);
TQueryRenderer RealQueryRenderer = nullptr;
int QueryRendererAsGpu(int attribute, unsigned int* value) {
  constexpr int kAccelerated = 0x8186;
  const int answered = RealQueryRenderer(attribute, value);
  if (answered && attribute == kAccelerated) *value = 1;
  return answered;
}

template <typename TWrapper>
bool Wrap(const char* name, const char* asked, TProc real, TProc& given) {
  if (std::strcmp(name, asked) != 0) return false;
  TWrapper::Real = reinterpret_cast<decltype(TWrapper::Real)>(real);
  given = reinterpret_cast<TProc>(&TWrapper::Call);
  return true;
}

TProc Watch(const char* name, TProc real) {
  TProc given = real;
  if (!real) return real;
  if (IsSet("HELIORA_GL_REFUSE_FRAMEBUFFERS") &&
      std::strcmp(name, "glCheckFramebufferStatus") == 0) {
    return reinterpret_cast<TProc>(&RefusedFramebufferStatus);
  }
  if (IsSet("HELIORA_GL_PRESENT_GPU") &&
      std::strcmp(name, "glXQueryCurrentRendererIntegerMESA") == 0) {
    RealQueryRenderer = reinterpret_cast<TQueryRenderer>(real);
    return reinterpret_cast<TProc>(&QueryRendererAsGpu);
  }
  Wrap<TResetStatus<kResetStatus>>(name, kResetStatus, real, given) ||
      Wrap<TResetStatus<kResetStatusArb>>(name, kResetStatusArb, real, given) ||
      Wrap<TResetStatus<kResetStatusKhr>>(name, kResetStatusKhr, real, given) ||
      Wrap<T_glReadPixels>(name, k_glReadPixels, real, given) ||
      Wrap<T_glReadnPixels>(name, k_glReadnPixels, real, given) ||
      Wrap<T_glGetTexImage>(name, k_glGetTexImage, real, given) ||
      Wrap<T_glGetnTexImage>(name, k_glGetnTexImage, real, given) ||
      Wrap<T_glGetTextureImage>(name, k_glGetTextureImage, real, given) ||
      Wrap<T_glGetTextureSubImage>(name, k_glGetTextureSubImage, real, given) ||
      Wrap<T_glGetBufferSubData>(name, k_glGetBufferSubData, real, given) ||
      Wrap<T_glGetNamedBufferSubData>(name, k_glGetNamedBufferSubData, real, given) ||
      Wrap<T_glMapBuffer>(name, k_glMapBuffer, real, given) ||
      Wrap<T_glMapBufferRange>(name, k_glMapBufferRange, real, given) ||
      Wrap<T_glMapNamedBuffer>(name, k_glMapNamedBuffer, real, given) ||
      Wrap<T_glMapNamedBufferRange>(name, k_glMapNamedBufferRange, real, given) ||
      Wrap<T_glFinish>(name, k_glFinish, real, given);
  return given;
}

}  // namespace

void ReportGraphicsReset() { ResetToReport = true; }

std::vector<TGlCall> GlCallsLogged() {
  const std::lock_guard<std::mutex> lock(LogLock);
  return Calls();
}

extern "C" {

__attribute__((visibility("default"))) TProc glXGetProcAddressARB(const unsigned char* name) {
  return Watch(reinterpret_cast<const char*>(name), RealGetProcAddress()(name));
}

__attribute__((visibility("default"))) TProc glXGetProcAddress(const unsigned char* name) {
  return glXGetProcAddressARB(name);
}
}
