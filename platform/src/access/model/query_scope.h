// The model reads controls by sending them messages. Those reads change
// nothing, so the change tracker, which watches every message, leaves out
// what is sent (and sent on from there) inside a QueryScope.
#pragma once

namespace rt::access {

class QueryScope {
 public:
  QueryScope() { ++Depth(); }
  ~QueryScope() { --Depth(); }
  QueryScope(const QueryScope&) = delete;
  QueryScope& operator=(const QueryScope&) = delete;
  static bool Active() { return Depth() > 0; }

 private:
  static int& Depth() {
    static int depth = 0;
    return depth;
  }
};

// Counts the messages that may have changed something; what the model
// read stays valid while the count stands (the change tracker moves it).
class Generation {
 public:
  static unsigned long Current() { return Value(); }
  static void Advance() { ++Value(); }

 private:
  static unsigned long& Value() {
    static unsigned long value = 1;
    return value;
  }
};

}  // namespace rt::access
