#pragma once
// What a message says of a program that could not be started, after the
// message's own text: the program, the folder it was looked for in, and
// why it could not be started ("実行の権限がありません" and the like), so
// that the user knows what to put where. Callers keep the errno of the
// failed start and pass it here only where the message is made.
#include <string>
#include <string_view>

namespace common {

// The cause told to the user for a program that could not be started with
// error_number (an errno value); empty for 0, a start that failed without
// saying why.
std::string StartFailureCause(int error_number);

// text, then each on a line of its own after newline: "プログラム：" and
// program, "探したフォルダ：" and folder, and the cause with "。", when
// there is one.
std::string NotStartedMessage(std::string_view text, std::string_view program,
                              std::string_view folder, int error_number,
                              std::string_view newline = "\r\n");

}  // namespace common
