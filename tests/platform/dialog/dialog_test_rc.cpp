// The resources of the dialog tests: a dialog with every kind of control and
// one with a default push button.
#include "tests/platform/dialog/dialog_test_rc.h"
#include "platform/dialog/resource.h"

namespace {

using enum DialogItemKind;

DialogTemplate ProbeDialog() {
    return {kProbeDialog,
            "probe",
            200,
            120,
            "MS UI Gothic",
            9,
            {
                {PushButton, kButton, "Button", 140, 10, 50, 14, WS_TABSTOP},
                {Static, IDC_STATIC, "First", 10, 12, 30, 8, WS_GROUP},
                {Edit, kFirst, "", 50, 10, 40, 14, WS_TABSTOP},
                {Static, IDC_STATIC, "Second", 10, 32, 30, 8, WS_GROUP},
                {Edit, kSecond, "", 50, 30, 40, 14, WS_TABSTOP},
                {GroupBox, IDC_STATIC, "Choice", 5, 50, 130, 30, 0},
                {AutoRadioButton, kRadioA, "A", 10, 62, 30, 10, WS_GROUP},
                {Static, IDC_STATIC, "between", 45, 62, 20, 8, 0},
                {AutoRadioButton, kRadioB, "B", 70, 62, 30, 10, 0},
                {AutoRadioButton, kRadioC, "C", 100, 62, 30, 10, 0},
                {Static, IDC_STATIC, "A text much longer than its box", 10, 90, 20, 8, WS_GROUP},
                {AutoRadioButton, kOtherRadio, "Other", 10, 100, 40, 10, WS_GROUP},
                {Edit, kThird, "", 140, 90, 40, 14, WS_TABSTOP},
            }};
}

DialogTemplate DefaultButtonDialog() {
    return {kDefaultButtonDialog,
            "default",
            120,
            40,
            "MS UI Gothic",
            9,
            {
                {Edit, kFirst, "", 10, 10, 40, 14, WS_TABSTOP},
                {DefPushButton, kButton, "Go", 60, 10, 50, 14, WS_TABSTOP},
            }};
}

}  // namespace

const ResourceScript& ProgramResources() {
    static const ResourceScript script{{ProbeDialog(), DefaultButtonDialog()}, {}};
    return script;
}
