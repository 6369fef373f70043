#pragma once
// The commands of the file menu, the calculation menu and the toolbar that
// the main window forwards: New, Open, DXF import, Save, Save As, printing,
// the calculation run and a recent file.
#include <cstdint>

namespace kosmcalc::mainwin::qt {

class FileCommandsPort {
 public:
  virtual ~FileCommandsPort() = default;
  virtual void new_Click() = 0;
  virtual void open_Click() = 0;
  virtual void dxf_open_Click() = 0;
  virtual void save_Click() = 0;
  virtual void add_save_Click() = 0;
  virtual void printout_Click() = 0;
  virtual void cal_tnk_Click() = 0;
  // mnuRecentFile item 1..5.
  virtual void mnuRecentFile_Click(std::int16_t index) = 0;
};

// Stand-in until the file commands, the calculation run and printing are
// connected: every command does nothing.
class PendingFileCommands : public FileCommandsPort {
 public:
  void new_Click() override {}
  void open_Click() override {}
  void dxf_open_Click() override {}
  void save_Click() override {}
  void add_save_Click() override {}
  void printout_Click() override {}
  void cal_tnk_Click() override {}
  void mnuRecentFile_Click(std::int16_t) override {}
};

}  // namespace kosmcalc::mainwin::qt
