#pragma once
// The viewer's fonts. Latin letters, digits and Greek come from DejaVu Sans
// and Japanese from Noto Sans CJK JP: the CJK font's proportional digits
// next to letters take glyph variants that a PDF's text cannot name, so a
// "1" in "(1/m)" would print but could not be found or copied. The check
// list keeps one fixed-width CJK font, whose full-width characters are two
// half-width ones wide, so that its columns stay aligned.
#include <QFont>
#include <QStringList>

namespace report_viewer::qt {

inline QFont SansFont() {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK JP")});
  font.setStyleHint(QFont::SansSerif);
  // Outline metrics, the same on the screen and on paper.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

inline QFont MonoFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Noto Sans Mono CJK JP")});
  font.setStyleHint(QFont::Monospace);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace report_viewer::qt
