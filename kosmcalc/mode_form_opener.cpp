#include "kosmcalc/mode_form_opener.h"

#include "kosmcalc/dialogs/forms/dialog13_form.h"
#include "kosmcalc/dialogs/forms/dxf_scale_form.h"
#include "kosmcalc/dialogs/forms/edit_palette_form.h"
#include "kosmcalc/dialogs/mode_buttons.h"

namespace kosmcalc {

namespace {

// The palettes select the window's hidden mode button when they close.
class FormModeButtons : public dialogs::ModeButtonsPort {
 public:
  explicit FormModeButtons(mainwin::qt::Form1& form) : form_(form) {}
  void SelectModeButton(int index) override { form_.SelectModeButton(index); }

 private:
  mainwin::qt::Form1& form_;
};

// Dialog13 as the calculation run asks for it.
class CalcOptionsBridge : public mainwin::CalcOptionsDialogPort {
 public:
  CalcOptionsBridge(model::CalcConditions& conditions, model::PickModePort& modes, QWidget* owner)
      : dialog_(conditions, modes, owner) {}
  void ShowModal() override { dialog_.ShowModal(); }

 private:
  dialogs::forms::CalcOptionsDialog dialog_;
};

class Connections : public DialogConnections {
 public:
  Connections(mainwin::qt::Form1& form, model::Project& project)
      : mode_buttons(form), calc_options(project.Conditions, form.modes(), &form) {}
  FormModeButtons mode_buttons;
  CalcOptionsBridge calc_options;
  dialogs::forms::DxfScaleDialog dxf_scale;
};

}  // namespace

std::unique_ptr<DialogConnections> ConnectDialogs(mainwin::qt::Form1& form,
                                                  model::Project& project,
                                                  model::PickState& picks) {
  auto connections = std::make_unique<Connections>(form, project);
  form.calc_options.dialog = &connections->calc_options;
  form.dxf_scale.dialog = &connections->dxf_scale;
  Connections* links = connections.get();
  form.mode_forms().SetOpener([&form, &project, &picks, links](int index, QWidget* owner) {
    // The table dialogs the palettes open are not connected yet.
    const dialogs::forms::PaletteContext context{
        project, picks, form.modes(), form, form, links->mode_buttons,
        [](dialogs::TableDialog, QWidget*) {}};
    dialogs::forms::EditPaletteForm* palette = nullptr;
    switch (index) {
      case 1: palette = new dialogs::forms::Dialog14(context, owner); break;
      case 2: palette = new dialogs::forms::Dialog2(context, owner); break;
      case 3: palette = new dialogs::forms::Dialog3(context, owner); break;
      case 5: palette = new dialogs::forms::Dialog9(context, owner); break;
      default: break;  // the modal input dialogs are not connected yet
    }
    if (palette != nullptr) palette->show();
  });
  return connections;
}

}  // namespace kosmcalc
