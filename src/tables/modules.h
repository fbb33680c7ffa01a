// Module name spaces: the stack of open modules.
#pragma once
#include <deque>
#include <string>

class ModulesList {
 public:
  // Opens a module inside the current one.
  void Begin(const char* name);
  // Closes the innermost module; only called while one is open.
  void End();
  bool IsEmpty() const { return stack.empty(); }
  // Empty outside modules, else the innermost path followed by '.'.
  const std::string& GetPrefix() const { return prefix; }

 private:
  std::deque<std::string> stack;  // full dotted path of each open module
  std::string prefix;             // stack.back() + '.', kept ready for every label
};

extern ModulesList Modules;
