#pragma once

#include <QtGlobal>
#include <functional>
#include <type_traits>
#include <utility>

#include "ui/kernel/Types.h"

// A window publishes its handlers as TNotifyEvent. A handler of a richer signature (a
// pointer or gesture event) travels in that slot wrapped in TTypedHandler, and the binder
// of its event takes it out again by type. Called as a notify event, it ends the program:
// the definition bound it to an event of another signature.
template <class Event>
struct TTypedHandler {
  Event Handler;
  void operator()(TObject*) const {
    qFatal("Faulty window definition: a handler bound to an event of another signature");
  }
};

template <class Event>
TNotifyEvent PublishedHandler(Event handler) {
  return TTypedHandler<Event>{std::move(handler)};
}

// The handler of type Event inside a published notify event; null when it holds another.
template <class Event>
const Event* TypedHandlerOf(const TNotifyEvent& published) {
  const auto* typed = published.template target<TTypedHandler<Event>>();
  return typed ? &typed->Handler : nullptr;
}

// A window's method as a published handler, its signature taken from the method itself: a
// notify method as it is, any other wrapped with its own type. So a table of handlers can
// list every method alike, whatever its event.
template <class Form, class... Args>
TNotifyEvent MethodHandler(Form* form, void (Form::*method)(Args...)) {
  std::function<void(Args...)> call = [form, method](Args... args) {
    (form->*method)(std::forward<Args>(args)...);
  };
  if constexpr (std::is_same_v<decltype(call), TNotifyEvent>) {
    return call;
  } else {
    return PublishedHandler(std::move(call));
  }
}

// A row of a window's handler table: the name its definition binds, and the handler.
struct THandlerEntry {
  const char* Name;
  TNotifyEvent Handler;
};
