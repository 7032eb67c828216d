#pragma once
// The line to the host application the game may run inside: named calls with at most one
// argument, as the host offers them. A phone build plugs its bridge in; tests plug in a fake.
#include <string>

namespace game {

class HostChannel {
 public:
  virtual ~HostChannel() = default;
  // The host's own check that it is there and answering.
  virtual bool isConnected() = 0;
  virtual void call(const std::string& method) = 0;
  virtual void callWithInt(const std::string& method, int argument) = 0;
  virtual bool callBool(const std::string& method) = 0;
  virtual int callInt(const std::string& method) = 0;
  virtual float callFloat(const std::string& method) = 0;
};

// No host application: every call does nothing and every answer is neutral.
class NoHostChannel final : public HostChannel {
 public:
  bool isConnected() override { return false; }
  void call(const std::string&) override {}
  void callWithInt(const std::string&, int) override {}
  bool callBool(const std::string&) override { return false; }
  int callInt(const std::string&) override { return 0; }
  float callFloat(const std::string&) override { return 0.0f; }
};

}  // namespace game
