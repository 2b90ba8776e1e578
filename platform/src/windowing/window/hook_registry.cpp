// The registries behind window_hooks.h. Each list is a function-local
// static so that registering from another file's static initialiser is
// safe whatever the order of initialisation.
#include "window/hook_registry.h"

#include <vector>

namespace rt {
namespace {

std::vector<ClassRegistrar>& ClassRegistrars() {
  static std::vector<ClassRegistrar> registrars;
  return registrars;
}

std::vector<TeardownObserver>& TeardownObservers() {
  static std::vector<TeardownObserver> observers;
  return observers;
}

}  // namespace

bool g_messageObserved = false;  // constant-initialised: set by a static initialiser's registration too

std::vector<MessageObserver>& MessageObservers() {
  static std::vector<MessageObserver> observers;
  return observers;
}

std::vector<IdleObserver>& IdleObservers() {
  static std::vector<IdleObserver> observers;
  return observers;
}

bool AddBuiltinClassRegistrar(ClassRegistrar registrar) {
  if (registrar) ClassRegistrars().push_back(registrar);
  return registrar != nullptr;
}

void AddMessageObserver(MessageObserver observer) {
  if (!observer) return;
  MessageObservers().push_back(std::move(observer));
  g_messageObserved = true;
}

void AddIdleObserver(IdleObserver observer) {
  if (observer) IdleObservers().push_back(std::move(observer));
}

bool AddTeardownObserver(TeardownObserver observer) {
  if (observer) TeardownObservers().push_back(observer);
  return observer != nullptr;
}

void RunClassRegistrars() {
  for (ClassRegistrar registrar : ClassRegistrars()) registrar();
}

void NotifyTeardown(Window* window) {
  for (TeardownObserver observer : TeardownObservers()) observer(window);
}

void NotifyMessage(MessageStage stage, const MessageEvent& event) {
  auto& observers = MessageObservers();
  if (stage == MessageStage::Return) {
    for (auto it = observers.rbegin(); it != observers.rend(); ++it) (*it)(stage, event);
  } else {
    for (auto& observer : observers) observer(stage, event);
  }
}

}  // namespace rt
