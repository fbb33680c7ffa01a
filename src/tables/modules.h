// Module name spaces: the stack of open modules.
#pragma once
#include <deque>
#include <string>

class ModulesList {
 public:
  void Begin(const char* name);
  void End();
  bool IsEmpty() const { return stack.empty(); }
  // Empty outside modules, else the innermost path followed by '.'.
  const std::string& GetPrefix() const { return prefix; }

 private:
  std::deque<std::string> stack;
  std::string prefix;
};

extern ModulesList Modules;
