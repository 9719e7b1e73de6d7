#include "platform/dialog/resource.h"

namespace {

template <typename T>
const T* FindById(const std::vector<T>& entries, UINT id) {
    for (const T& entry : entries) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

}  // namespace

const DialogTemplate* FindDialogTemplate(UINT id) {
    return FindById(ProgramResources().dialogs, id);
}

BOOL LoadString(UINT id, std::string& text) {
    const StringResource* entry = FindById(ProgramResources().strings, id);
    text = entry ? entry->text : std::string();
    return entry != nullptr;
}
