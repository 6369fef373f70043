// The main window's layout headless, at the start size and at 1280 x 800,
// with a station fitted: every control lies whole inside its frame, the
// controls of one frame do not cover each other, and every text fits its
// control. The window is grabbed (painted) first; no pixel is compared.
// With BRELPRED_LAYOUT_PNG set to a folder the grabs are saved there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "brelpred/core/ole_date.h"
#include "brelpred/window/qt/main_window.h"
#include "platform/qel_grid.h"
#include "platform/qt_message_box.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_folder.h"

namespace brelpred::window::qt {
namespace {

std::string Name(const QWidget* w) {
  std::string name = w->metaObject()->className();
  if (!w->objectName().isEmpty()) name += " " + w->objectName().toStdString();
  if (auto* l = qobject_cast<const QLabel*>(w)) name += " \"" + l->text().toStdString() + "\"";
  if (auto* b = qobject_cast<const QAbstractButton*>(w))
    name += " \"" + b->text().toStdString() + "\"";
  return name;
}

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

// The widgets that lie directly in the container and are shown.
std::vector<QWidget*> ShownChildren(const QWidget* container) {
  std::vector<QWidget*> out;
  for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible()) out.push_back(w);
  return out;
}

// Each shown child lies inside the container's contents (for a frame with a
// caption: below the caption, inside the border), and no two of them cover
// each other unless the pair is allowed to.
void ExpectLaidOut(const QWidget* container,
                   const std::vector<std::pair<const QWidget*, const QWidget*>>& overlays = {}) {
  const QRect inside = container->contentsRect();
  const auto children = ShownChildren(container);
  for (QWidget* w : children) {
    EXPECT_TRUE(inside.contains(w->geometry()))
        << Name(w) << " at " << Text(w->geometry()) << " outside " << Name(container) << " "
        << Text(inside);
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    for (std::size_t j = i + 1; j < children.size(); ++j) {
      const QWidget* a = children[i];
      const QWidget* b = children[j];
      bool allowed = false;
      for (const auto& [x, y] : overlays) allowed |= (x == a && y == b) || (x == b && y == a);
      if (allowed) continue;
      // Neighbours may share a border line (the station buttons do).
      const QRect both = a->geometry().intersected(b->geometry());
      EXPECT_FALSE(both.width() > 1 && both.height() > 1)
          << Name(a) << " " << Text(a->geometry()) << " covers " << Name(b) << " "
          << Text(b->geometry());
    }
  }
}

// The texts of labels, buttons and boxes show whole in their controls.
void ExpectTextsFit(const QWidget* root) {
  for (const QLabel* l : root->findChildren<QLabel*>()) {
    if (!l->isVisible() || l->text().trimmed().isEmpty()) continue;
    const QFontMetrics fm(l->font());
    const QRect room = l->contentsRect();
    EXPECT_LE(fm.horizontalAdvance(l->text()), room.width()) << Name(l);
    EXPECT_LE(fm.height(), room.height() + 1) << Name(l);
  }
  for (const QPushButton* b : root->findChildren<QPushButton*>()) {
    if (!b->isVisible()) continue;
    const QFontMetrics fm(b->font());
    EXPECT_LE(fm.horizontalAdvance(b->text()) + 4, b->width()) << Name(b);
    EXPECT_LE(fm.height() + 2, b->height()) << Name(b);
  }
  for (const QLineEdit* e : root->findChildren<QLineEdit*>()) {
    if (!e->isVisible()) continue;
    const QFontMetrics fm(e->font());
    EXPECT_LE(fm.height() + 2, e->height()) << Name(e);
  }
}

class MainWindowLayoutTest : public ::testing::TestWithParam<QSize> {
 protected:
  MainWindowLayoutTest() {
    state.AppDir = dir.path();
    state.VersionText = "2.1";
  }

  // Two stations, the first with readings on a hyperbola (final 0.625 m).
  void FillProject() {
    ProjectData& d = session.data;
    d.JobName = "盛土工事 A工区";
    d.StationCount = 2;
    d.SettleOption = kSettleLeavePeriod;
    StationRec& s = d.Station[1];
    s.Name = "No.1 測点";
    const int days[] = {0, 10, 30, 60, 120, 240, 300};
    s.Count = 7;
    s.ObsDate = {0};
    s.ObsSettle = {0};
    for (int day : days) {
      s.ObsDate.push_back(*MakeDate({2023, 4, 1}) + day);
      s.ObsSettle.push_back(day / (60.0 + 1.6 * day));
    }
    s.ObsNote.assign(8, "");
    s.ObsSW.assign(8, 0);
    s.Sa = 2;
    s.SaEnd = 7;
    d.Station[2].Name = "No.2";
  }

  QApplication& app = test::QtApp();
  test::TempFolder dir;
  shell::ShellState state;
  test::MemorySettingsStore settings;
  window::Session session;
  platform::ScopedMessageAnswerer answerer{
      [](const ports::Message&) { return ports::MessageAnswer::Ok; }};
  f2 form{session, state, settings};
};

TEST_P(MainWindowLayoutTest, EveryControlLiesWholeInItsFrame) {
  form.Form_Load();
  form.show();
  FillProject();
  form.EnableStationButtons();
  QTest::mouseClick(form.Opt_p[0], Qt::LeftButton);
  QTest::mouseClick(form.Ccal, Qt::LeftButton);
  form.resize(GetParam());
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  ASSERT_EQ(form.size(), GetParam());
  const QPixmap grab = form.grab();
  if (const char* folder = std::getenv("BRELPRED_LAYOUT_PNG")) {
    grab.save(QString::fromUtf8(folder) + "/brelpred_" + QString::number(GetParam().width()) + "x" +
              QString::number(GetParam().height()) + ".png");
  }
  ASSERT_EQ(session.data.Station[1].RegCount, 5);  // fitted

  QWidget* client = form.centralWidget();
  EXPECT_TRUE(form.rect().contains(client->geometry()));
  EXPECT_FALSE(client->geometry().intersects(form.statusBar()->geometry()));
  // The axis boxes lie over the time chart, inside it.
  ExpectLaidOut(client, {{form.txt_n, form.ChartP1()}, {form.txt_t, form.ChartP1()}});
  EXPECT_TRUE(form.ChartP1()->geometry().contains(form.txt_n->geometry()));
  EXPECT_TRUE(form.ChartP1()->geometry().contains(form.txt_t->geometry()));
  ExpectLaidOut(form.Frame1);
  ExpectLaidOut(form.Fra1);
  ExpectLaidOut(form.ChartP1());
  ExpectLaidOut(form.ChartP2());
  for (const QLabel* l : form.Fra1->findChildren<QLabel*>()) {
    if (l->parentWidget() != form.Fra1) ExpectLaidOut(l->parentWidget());  // value boxes
  }
  // The table shows all its columns without scrolling sideways.
  EXPECT_GE(form.QELFLG->width(), form.QELFLG->FullWidth());
  ExpectTextsFit(client);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainWindowLayoutTest,
                         ::testing::Values(QSize(800, 600), QSize(1280, 800)));

}  // namespace
}  // namespace brelpred::window::qt
