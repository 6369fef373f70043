/*
 * Builds a modeless tool palette whose radio buttons come from its EditPalette logic's spec, plus
 * a close button, and forwards each click to that logic. A radio button stays checked only when
 * the logic accepts it. The close button, the close box and Escape all end in closeEvent, which
 * unloads the logic once before the window deletes itself.
 */
#include "kosmcalc/dialogs/qt/edit_palette_form.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kosmcalc/dialogs/qt/twips.h"

namespace kosmcalc::dialogs::forms {

namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The window shows only a title bar and close box; the form itself is handed to the logic as its
// table opener, so ShowModal is reached from there.
EditPaletteForm::EditPaletteForm(PaletteKind kind, const PaletteContext& c, QWidget* owner)
    : QDialog(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      logic_(kind, c.project, c.picks, {c.modes, c.repaint, c.status, c.mode_buttons, *this}),
      open_table_(c.open_table) {
  const PaletteSpec& spec = logic_.spec();
  setObjectName(Q(spec.FormName));
  setWindowTitle(Q(spec.Caption));
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);

  auto* layout = new QVBoxLayout(this);
  Option1Group = new QButtonGroup(this);
  for (std::size_t i = 0; i < spec.Buttons.size(); ++i) {
    auto* button = new QRadioButton(Q(spec.Buttons[i].Caption), this);
    button->setObjectName(QStringLiteral("Option1_%1").arg(i));
    // The group id equals the index in Option1, so the id from idToggled indexes the vector
    // directly.
    Option1Group->addButton(button, static_cast<int>(i));
    Option1.push_back(button);
    layout->addWidget(button);
  }
  OKButton = new QPushButton(QString::fromUtf8(kPaletteCloseCaption), this);
  OKButton->setObjectName("OKButton");
  layout->addWidget(OKButton);

  // idToggled also fires for the button losing its check; only the newly checked one is forwarded.
  connect(Option1Group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) Option1_Click(id);
  });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });

  logic_.Form_Load();
  if (owner) move(owner->pos() + QPoint(Px(kPaletteLeftOffset), Px(kPaletteTopOffset)));
}

void EditPaletteForm::Option1_Click(int index) {
  if (logic_.Option1_Click(index)) return;
  // A button that opened a table dialog does not stay selected.
  Option1Group->setExclusive(false);
  Option1[index]->setChecked(false);
  Option1Group->setExclusive(true);
}

void EditPaletteForm::OKButton_Click() {
  logic_.OKButton_Click();
  if (isVisible()) close();
}

void EditPaletteForm::reject() {
  close();
}

void EditPaletteForm::closeEvent(QCloseEvent* event) {
  // A second close does not run the logic's unload again.
  if (!unloaded_) {
    unloaded_ = true;
    logic_.Form_Unload();
  }
  // Not QDialog::closeEvent: that would reject(), which closes again.
  event->accept();
}

void EditPaletteForm::ShowModal(TableDialog which) {
  if (open_table_) open_table_(which, this);
}

}  // namespace kosmcalc::dialogs::forms
