#pragma once
// Fixed texts and file names of the shell, shared by both programs.

namespace shell {

// Start-up.
inline constexpr const char* kAlreadyRunningText = "このアプリケーションは既に起動しています。";
inline constexpr const char* kLoadErrorCaption = "ロードエラー";
inline constexpr const char* kEngineMissingText =
    "実行ファイル(setleng.exe)が見つかりません。\r\n"
    "セットアップが正常に行われていない可能性があります。\r\n"
    "システムを終了します。";
inline constexpr const char* kErrorCaption = "エラー";
// The updater could not be started (at start-up, or by the update command):
// the program goes on without it.
inline constexpr const char* kUpdaterNotStartedText = "更新プログラムを起動できません。";

// Help menu.
inline constexpr const char* kManualFile = "操作説明.pdf";
inline constexpr const char* kNoPdfApplicationText =
    "pdfファイルに関連づけられたアプリケーションが見つかりません";
// The manual does not ship with this installation: no PDF program could
// help, so the user is told what is missing instead.
inline constexpr const char* kNoManualText =
    "操作説明書（操作説明.pdf）がインストールされていません。";
// The FAQ page or the update history could not be shown; the address or
// file follows on the next line, so the user can open it by hand.
inline constexpr const char* kNoBrowserText = "ページを表示するブラウザが見つかりません。";
inline constexpr const char* kNoDocumentApplicationText =
    "ファイルに関連づけられたアプリケーションが見つかりません。";
inline constexpr const char* kNoUpdateHistoryText = "更新履歴のファイルが見つかりません。";
// "Novabump.inf" is missing, unreadable or names nothing on its line 7.
inline constexpr const char* kNoUpdateHistoryEntryText =
    "更新履歴の場所が登録されていません（Novabump.inf の7行目）。";

// Update command.
inline constexpr const char* kConditionsChangedText = "検討条件が更新されています。保存しますか？";
inline constexpr const char* kSaveConfirmCaption = "保存確認";
// The save question where the snapshots count as differing only because one
// of them could not be written: no change is claimed that may not be.
inline constexpr const char* kChangeUnknownText =
    "変更確認用のデータファイルが保存できないため、データが変更されたかどうかを確かめられません。"
    "保存しますか？";
// Snapshots the unsaved-changes check writes and compares.
inline constexpr const char* kSnapshotEdited = "EDT";
inline constexpr const char* kSnapshotOriginal = "ORG";
// The main form's file dialog holds this while the project has no file.
inline constexpr const char* kUntitled = "無題";

// Settings.
inline constexpr const char* kSettingsSection = "Settings";
inline constexpr const char* kVerCheckFlagKey = "VerCheckFlag";
inline constexpr const char* kRecentFilesSection = "Recent Files";
inline constexpr const char* kRecentFileKeyPrefix = "RecentFile";

// Splash and version box: "ﾊﾞｰｼﾞｮﾝ " + version text; title + "のﾊﾞｰｼﾞｮﾝ情報".
inline constexpr const char* kVersionLabelPrefix = "ﾊﾞｰｼﾞｮﾝ ";
inline constexpr const char* kAboutCaptionSuffix = "のﾊﾞｰｼﾞｮﾝ情報";

}  // namespace shell
