#include "common/color_settings.h"

#include <array>
#include <optional>
#include <string_view>

#include "common/codepage.h"
#include "common/decimal.h"
#include "common/file_save.h"
#include "common/files_folder.h"
#include "common/line_reader.h"
#include "common/wrap.h"

namespace {

// Lines 1 to 5: the five settings, the only lines read.
constexpr size_t kSettingLines = 5;

// Lines 6 to 15: a manual for whoever edits the file by hand.
constexpr std::array<std::string_view, 10> kInstructionLines = {
    "これは「OrbanelVesko」の文字盤やデジタル時計部分の色を設定するためのデータの記録場所で"
    "す。",
    "ここから下はプログラムには影響ありませんが、マニュアルとして削除しないことをお勧めしま"
    "す。2005年01月30日",
    "一行目：赤の輝度です。半角、0から255の範囲で書いて下さい。",
    "二行目：緑の輝度です。半角、0から255の範囲で書いて下さい。",
    "三行目：青の輝度です。半角、0から255の範囲で書いて下さい。",
    "注意　　純白(255,255,255)にはしないで下さい。",
    "四行目：Orbanelの表示形式を選んでください。1または0です。",
    "「スケルトンOrbanel」を希望なら1を、「霧のOrbanel」を希望なら0を入れて下さい。",
    "五行目：透明度を0から100までの間で指定して下さい。0で一番透明（完全には透明になりませ"
    "ん。）100で不透明です。",
    "一行目から三行目はこのファイルを上書き保存するとすぐに反映されます。四行目と五行目の内"
    "容は更にOrbanelを一度閉じ、再起動したときに反映されます。",
};

std::string FileContents(const ColorSettings& settings) {
    std::string text;
    for (int32_t value :
         {settings.red, settings.green, settings.blue, settings.mode, settings.transparency}) {
        text += std::to_string(value) + "\r\n";
    }
    for (const std::string_view line : kInstructionLines) text.append(line).append("\r\n");
    // The file is the Japanese desktop's, in its code page.
    return Utf8ToCp932(text);
}

}  // namespace

uint32_t DialColor(const ColorSettings& settings) {
    return (static_cast<uint32_t>(settings.red) & 0xFFu) |
           (static_cast<uint32_t>(settings.green) & 0xFFu) << 8 |
           (static_cast<uint32_t>(settings.blue) & 0xFFu) << 16;
}

uint8_t LayeredAlpha(const ColorSettings& settings) {
    return static_cast<uint8_t>(WrapAdd(WrapMul(2, settings.transparency), 55) & 0xFF);
}

bool IsSkeleton(const ColorSettings& settings) {
    return settings.mode == 1;
}

bool ReadColorSettings(ColorSettings& settings) {
    const std::optional<std::string> path = PathInFilesFolder(kColorSettingsFileName);
    if (!path) return false;
    LineReader reader(path->c_str(), kSettingLines);
    if (!reader.IsOpen()) return false;
    ColorSettings read;
    read.red = DecimalValue(reader.Next());
    read.green = DecimalValue(reader.Next());
    read.blue = DecimalValue(reader.Next());
    read.mode = DecimalValue(reader.Next());
    read.transparency = DecimalValue(reader.Next());
    // A read that failed part way is as good as no file.
    if (reader.Failed()) return false;
    settings = read;
    return true;
}

bool WriteColorSettings(const ColorSettings& settings, std::string& error) {
    const std::optional<std::string> path = PathInFilesFolder(kColorSettingsFileName, &error);
    return path && SaveFile(path->c_str(), FileContents(settings), error);
}
