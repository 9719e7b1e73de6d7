#!/usr/bin/env bash
# Every shell script of the project passes shellcheck, with the helpers it
# sources: the files named *.sh and those whose first line starts a shell,
# committed or new (anything git does not ignore), so that a script added
# later is checked too.
# Argument: the source folder.
# Skipped (77) outside a git work tree, where there is no list of the files.
set -euo pipefail
cd "$1"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git work tree: no list of the project's files"
    exit 77
fi
scripts=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue # deleted, not yet committed
    if [[ $file == *.sh ]] || head -n1 "$file" | grep -qaE '^#! */[^ ]*/(env +)?(ba|da|k)?sh( |$)'; then
        scripts+=("$file")
    fi
done < <(git ls-files -z --cached --others --exclude-standard)
echo "shellcheck: ${#scripts[@]} scripts"
shellcheck -x "${scripts[@]}"
