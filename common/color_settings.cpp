#include "common/color_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "common/codepage.h"
#include "common/decimal.h"
#include "common/line_reader.h"
#include "common/wrap.h"

namespace {

// Lines 6 to 15: a manual for whoever edits the file by hand.
const std::array<std::string, 10>& InstructionLines() {
    static const std::array<std::string, 10> lines = [] {
        const std::array<std::string_view, 10> utf8 = {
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
        std::array<std::string, 10> cp932;
        for (size_t i = 0; i < utf8.size(); ++i) cp932[i] = Cp932(utf8[i]);
        return cp932;
    }();
    return lines;
}

std::string FileContents(const ColorSettings& settings) {
    std::string text;
    for (int32_t value :
         {settings.red, settings.green, settings.blue, settings.mode, settings.transparency}) {
        text += std::to_string(value) + "\r\n";
    }
    for (const std::string& line : InstructionLines()) text += line + "\r\n";
    return text;
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The reason in English whatever the locale: the colour tool shows it inside
// its own CP932 text, into which a translated message (UTF-8 on a Japanese
// desktop) would come out garbled.
std::string Reason(int error) {
    const char* description = strerrordesc_np(error);
    return description ? description : "Unknown error " + std::to_string(error);
}

// A new file gets the permissions that the old one had, or the usual ones.
mode_t FileMode() {
    struct stat old;
    if (stat(kColorSettingsFileName, &old) == 0 && S_ISREG(old.st_mode)) {
        return old.st_mode & 07777;
    }
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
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
    LineReader reader(kColorSettingsFileName);
    if (!reader.IsOpen()) return false;
    settings.red = DecimalValue(reader.Next());
    settings.green = DecimalValue(reader.Next());
    settings.blue = DecimalValue(reader.Next());
    settings.mode = DecimalValue(reader.Next());
    settings.transparency = DecimalValue(reader.Next());
    return true;
}

bool WriteColorSettings(const ColorSettings& settings, std::string& error) {
    std::string tempName = std::string(kColorSettingsFileName) + ".XXXXXX";
    int fd = mkstemp(tempName.data());
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    bool ok = fchmod(fd, FileMode()) == 0 && WriteAll(fd, FileContents(settings)) && fsync(fd) == 0;
    int reason = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (ok && rename(tempName.c_str(), kColorSettingsFileName) != 0) {
        ok = false;
        reason = errno;
    }
    if (ok) return true;
    unlink(tempName.c_str());
    error = Reason(reason);
    return false;
}
