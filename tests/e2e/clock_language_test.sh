#!/usr/bin/env bash
# The clock speaks the language of the locale it runs under, E2E_LOCALE: its
# title as it opens and ten minutes on, what a screen reader hears of the face,
# and the box that asks before it closes, with Qt's own buttons. An English
# locale, and one without a translation of its own, read in English with not
# one Japanese character; a Japanese locale and C read the programs' own
# texts, exactly. The schedule's labels are ASCII, so every Japanese
# character would be the clock's. Time runs 60 times faster for the clock,
# from noon on Friday 15 June 2007.
#   E2E_LOCALE=en_US.UTF-8 clock_language_test.sh <orbanel>
source "$(dirname "$0")/lib.sh"
e2e_on_private_session_bus "$@"
source "$(dirname "$0")/clock.sh"
locale=${E2E_LOCALE:?the locale to run the clock under}
language=$(e2e_language_of "$locale")
e2e_start_display

# What the clock should show, in the language the locale chooses. The minute
# moves on while the test reads: it is checked apart.
case $language in
    en)
        first_title='OrbanelVesko rewrites this title every 10 minutes'
        countdown_title='25 days · OrbanelVesko'
        face='Friday\n12:MM\n2007-06-15\n7/10 Report: 25 days\n6/20 Meeting: 5 days'
        minute_free() { sed 's/\\n12:[0-5][0-9]\\n/\\n12:MM\\n/'; }
        quit_caption='Confirm quit'
        quit_text='Quit OrbanelVesko?\n(To open a settings file, right-click on the yellow hand.)'
        buttons=(OK Cancel)
        ;;
    ja)
        first_title=$CLOCK_INITIAL_TITLE
        countdown_title='25日間・OrbanelVesko'
        face='金曜日\n12時 MM分\n2007年  6月 15日\n7月10日 Reportまで 25日間\n6月20日 Meetingまで 5日間'
        minute_free() { sed 's/\\n12時 [ 1-5][0-9]分\\n/\\n12時 MM分\\n/'; }
        quit_caption='終了確認'
        quit_text='OrbanelVeskoを終了しますか？（設定ファイルの呼び出しは黄針の上で右クリック）'
        buttons=(OK キャンセル)
        ;;
esac
tab=$'\t'
frame="  frame${tab}OrbanelVesko${tab}${face}${tab}"

clock_write_lines orbaneldata1.txt Report 1 1 2007 7 10 Meeting 0 1 2007 6 20
faketime=$(e2e_faketime_lib) || exit 1
# LANGUAGE would choose before LC_ALL: the locale alone chooses here. Qt
# speaks to the accessibility bus only when a screen reader has asked for it,
# or when told to always.
clock_start LANGUAGE= LC_ALL="$locale" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    FAKETIME='@2007-06-15 12:00:00 x60' LD_PRELOAD="$faketime"

e2e_title "$CLOCK_WIN" >titles.txt
e2e_check "$locale: the title as the clock opens" diff <(echo "$first_title") titles.txt

# Generous waits: the accessibility bus starts when first asked for, also
# under the sanitizers.
E2E_TIMEOUT=30 e2e_poll e2e_tree_reads "$CLOCK_PID" "$frame" minute_free
e2e_check "$locale: a screen reader hears the weekday, the time, the date and the lines shown" \
    diff <(echo "$frame") <(tail -n +2 tree.txt | minute_free)
cp tree.txt face-tree.txt

E2E_TIMEOUT=20 e2e_poll clock_retitled "$first_title"
e2e_title "$CLOCK_WIN" >>titles.txt
e2e_check "$locale: ten minutes on, the title counts down to item 1" \
    diff <(echo "$countdown_title") <(tail -n1 titles.txt)

e2e_activate "$CLOCK_WIN"
e2e_key alt+F4
e2e_check "$locale: a close request asks first, in a box titled '$quit_caption'" \
    e2e_wait_shown "^$quit_caption\$"
quit_box="\
  alert${tab}${quit_caption}${tab}${tab}
    image${tab}${tab}${tab}
    label${tab}${quit_text}${tab}${tab}
    panel${tab}${tab}${tab}
      push button${tab}${buttons[0]}${tab}${tab}controller for panel 
      push button${tab}${buttons[1]}${tab}${tab}controller for panel "
box_part() { grep -v -P '^  frame\t'; }
E2E_TIMEOUT=20 e2e_poll e2e_tree_reads "$CLOCK_PID" "$quit_box" box_part
e2e_check "$locale: the box's caption, its question and Qt's buttons" \
    diff <(echo "$quit_box") <(tail -n +2 tree.txt | box_part)
cp tree.txt quit-tree.txt

if [ "$language" = en ]; then
    e2e_check "$locale: not one Japanese character in the titles, the face's words or the box" \
        e2e_no_japanese titles.txt face-tree.txt quit-tree.txt
fi

e2e_key Escape
e2e_check "$locale: Escape closes the box" e2e_wait_no_window "^$quit_caption\$"
e2e_activate "$CLOCK_WIN"
e2e_key alt+F4
e2e_wait_shown "^$quit_caption\$"
e2e_key Return
e2e_check "$locale: OK ends the clock" e2e_wait_exit "$CLOCK_PID"
wait "$CLOCK_PID"
e2e_check "$locale: with exit status 0" test $? -eq 0
e2e_done
