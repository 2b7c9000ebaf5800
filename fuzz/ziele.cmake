# Every fuzz target and the libraries it links, in one list for both builds:
# fuzz/CMakeLists.txt makes libFuzzer programs of them (./kob fuzz), and
# tests/CMakeLists.txt replays their seeds and kept findings in the suite.
# Each defines kob_fuzz_ziel(name libraries...) before including this file.
kob_fuzz_ziel(fuzz_planlesen kob_plan)
kob_fuzz_ziel(fuzz_textimport kob_plan)
kob_fuzz_ziel(fuzz_csvimport kob_plan)
kob_fuzz_ziel(fuzz_kalender kob_calendar kob_print)
kob_fuzz_ziel(fuzz_einstellungen kob_settings)
kob_fuzz_ziel(fuzz_logo kob_print)
kob_fuzz_ziel(fuzz_wiederherstellung kob_plan)
kob_fuzz_ziel(fuzz_kalenderregeln kob_settings)
kob_fuzz_ziel(fuzz_zuletztgeoeffnet kob_settings)
kob_fuzz_ziel(fuzz_kommandozeile kob_kommandozeile)
kob_fuzz_ziel(fuzz_planuebergabe kob_util)
kob_fuzz_ziel(fuzz_kalendergruende kob_calendar)
kob_fuzz_ziel(fuzz_sperrdatei kob_plan)
kob_fuzz_ziel(fuzz_csvausplan kob_plan)
