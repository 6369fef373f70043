#pragma once
// Texts of the grid's header row and "No." column: each header item keeps
// the text as the program gave it, and shows it with its carriage returns
// turned into line breaks (multi-line headers are written with CR) and no
// line break after a slash ("Kc/kw", "kN/m2" stay whole).
#include <QFont>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

class QHeaderView;
class QTableWidgetItem;

namespace platform {

QString FromUtf8(std::string_view text);

// What a header shows for the text stored.
QString HeaderShown(const QString& stored);
void SetHeaderText(QTableWidgetItem* item, std::string_view text);
// The text stored, empty for no item.
std::string HeaderText(const QTableWidgetItem* item);

// The header of the current cell's column is shown in bold, so headers are
// measured in bold: a text that fits then fits either way.
QFont ShownHeaderFont(const QHeaderView& header);

// The pieces of a header that must each stay whole on one line: its lines,
// cut further at blanks, where the header may wrap.
QStringList HeaderWords(const QString& shown);

}  // namespace platform
