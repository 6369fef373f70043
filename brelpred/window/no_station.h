#pragma once
// What the main window says while it shows no station (at start-up, after
// New, after opening a project without stations, after the station list
// left none): no record would hold a reading typed then, so the table and
// the window boxes take no typing and say why, and the fit says there is
// nothing to fit.
#include <optional>

#include "brelpred/window/session.h"

namespace brelpred::window {

// Over the greyed observation table.
inline constexpr const char* kNoStationsWord =
    "観測所がありません。「観測場所」ボタンで観測所を登録すると、観測データを入力できます。";
inline constexpr const char* kNoStationShownWord =
    "観測所ボタン（1～20）で観測所を選ぶと、観測データを入力できます。";
// "沈下予測グラフ更新" and "計算" with no station to fit.
inline constexpr const char* kNoStationsToFitText =
    "観測所がないため、沈下予測を計算できません。「観測場所」ボタンで観測所を登録し、観測データを"
    "入力してください。";
inline constexpr const char* kNoStationShownToFitText =
    "観測所が選ばれていないため、沈下予測を計算できません。観測所ボタン（1～20）で観測所を選んで"
    "ください。";

// What the window says while no station is shown: with none in the project
// kNoStationsWord and kNoStationsToFitText, else kNoStationShownWord and
// kNoStationShownToFitText. Nothing while one is shown
// (Session::StationShown).
struct NoStationTexts {
  const char* word;  // over the greyed table, and refusing an entry there
  const char* fit;   // said by "沈下予測グラフ更新"
};
std::optional<NoStationTexts> NoStation(const Session& session);

}  // namespace brelpred::window
