#pragma once

#include <string>
#include <vector>

#include "platform/dialog/dialog_template.h"
#include "platform/win_types.h"

struct StringResource {
    UINT id;
    std::string text;  // UTF-8
};

struct ResourceScript {
    std::vector<DialogTemplate> dialogs;
    std::vector<StringResource> strings;
};

// A program's dialog templates and string table. (Its icons are Qt resources:
// see LoadIconA.)
//
// Defined once by each program that uses them, in an object file of the
// program itself (not from an archive, which the layer's archive would not
// see), as a Windows program links its compiled resources. The layer looks ids
// up in it.
const ResourceScript& ProgramResources();

// nullptr when the program has no such template.
const DialogTemplate* FindDialogTemplate(UINT id);

// The string table entry `id`; FALSE, leaving `text` empty, when there is none.
BOOL LoadString(UINT id, std::string& text);
