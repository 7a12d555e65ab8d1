#pragma once

#include <QObject>
#include <memory>

// The QtTest classes of one test program. Each test file registers its class once, with
// HELIORA_TEST_CLASS after the class; the main shared by every test program (TestMain.cpp)
// makes the application object and runs the registered classes one after another, in the
// order of the program's source list, which is the order the linker lays their
// registrations out in.
namespace TestRegistry {

struct TEntry {
  // Runs before the application object exists: the class's static initMain(), where it has
  // one, as QtTest's own main runs it (for what must be set before Qt starts).
  void (*BeforeApplication)();
  std::unique_ptr<QObject> (*Make)();
};

bool Add(const TEntry& entry);

template <class T>
bool Add() {
  return Add({[] {
                if constexpr (requires { T::initMain(); }) T::initMain();
              },
              []() -> std::unique_ptr<QObject> { return std::make_unique<T>(); }});
}

}  // namespace TestRegistry

#define HELIORA_TEST_CLASS(TestClass)                                                 \
  namespace {                                                                         \
  [[maybe_unused]] const bool Registered##TestClass = TestRegistry::Add<TestClass>(); \
  }
