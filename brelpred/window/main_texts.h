#pragma once
// Fixed texts of the prediction program's main window and its dialogs.

#include "shell/shell_texts.h"

namespace brelpred::window {

inline constexpr const char* kCaptionPrefix = "Brelvisto Ver";
inline constexpr const char* kUntitled = "無題";

// Observation table.
inline constexpr const char* kObservationHeaders[] = {"No", " 測定年月日  (yyyy/mm/dd)",
                                                      "沈下量(m)", "備考", "SW"};
inline constexpr const char* kObservationTableName = "Td";
// How a refused cell names the table.
inline constexpr const char* kObservationTitle = "観測データ";
inline constexpr const char* kEnterValidDate = "有効な日付を入力してください";
// A new reading typed below rows left empty; the first of them is named.
inline constexpr const char* kFillRowsInOrder = "観測データは上の行から順に入力してください";

// Status help, panel 1.
inline constexpr const char* kHelpCcal = "グラフ更新＞沈下予測計算を行いグラフにプロット";
inline constexpr const char* kHelpCmdOp = "グラフ表示オプション＞沈下予測に対する条件指定";
inline constexpr const char* kHelpCommand1 = "Sa代入ボタン＞現在の観測データをSaとする";
inline constexpr const char* kHelpCommand2 = "Sa'代入ボタン＞現在の観測データをSa'とする";
inline constexpr const char* kHelpStationButton =
    "観測所切り換えボタン＞観測データ入力/グラフ確認を行う観測所を選択";
inline constexpr const char* kHelpObservationTable =
    "観測データ入力＞yyyy/mm/ddの形式で年月日を入力。SW=1で無効データ扱いとなります。";
inline constexpr const char* kHelpP1 = "時間～沈下グラフ＞観測データ（青表示） 沈下予測（赤表示）";
inline constexpr const char* kHelpP2 = "直線回帰グラフ＞観測データ（青表示） 回帰直線（赤表示）";
inline constexpr const char* kHelpTxtN =
    "時間軸最大値＞観測初日からの経過日数で指定してください。（年月表記の場合も経過日数で指定）";
inline constexpr const char* kHelpUpDown =
    "観測データ確認＞左右ボタンで切り換え。（→ボタンでSa-Sa'を代入）";
inline constexpr const char* kHelpClearOne = " ";
inline constexpr const char* kHelpClearTwo = "  ";

// Project commands.
inline constexpr const char* kNotSavedText =
    "現在開いているデータが保存されていません。保存しますか？";
// The closing question and the caption are the shell's, shared with the
// update command.
inline constexpr const char* kClosingText = shell::kConditionsChangedText;
inline constexpr const char* kSaveConfirmCaption = shell::kSaveConfirmCaption;
inline constexpr const char* kDataFileFilter = "ﾃﾞｰﾀ ﾌｧｲﾙ (*.brl)|*.brl";
inline constexpr int kDataFileFlags = 4108;

// Printing: the report viewer and its switch.
inline constexpr const char* kReportViewer = "VIEWQEL2007";
inline constexpr const char* kReportViewerSwitch = "/PDTOPEN";
// Tells the viewer to show only this program's reports: the settlement
// program leaves its own in the same folder.
inline constexpr const char* kReportOwnerSwitch = "/BRELPRED";

}  // namespace brelpred::window
