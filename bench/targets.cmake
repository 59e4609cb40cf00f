# Benchmarks of the rules and the computer player, and the headless simulator.
# A new file must be listed here.
find_package(benchmark REQUIRED)
quinrol_check_listed(${CMAKE_CURRENT_SOURCE_DIR} "*.cpp;*.h"
  bench_coach.cpp bench_computer.cpp bench_perfect.cpp bench_win.cpp ComputerGame.h quinrol_sim.cpp bench_files.cpp
  bench_history.cpp bench_startup.cpp startup_bare.cpp startup_program.cpp QuitWhenPainted.h)

add_executable(quinrol-bench ${CMAKE_CURRENT_SOURCE_DIR}/bench_coach.cpp ${CMAKE_CURRENT_SOURCE_DIR}/bench_computer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/bench_perfect.cpp ${CMAKE_CURRENT_SOURCE_DIR}/bench_win.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ComputerGame.h)
target_link_libraries(quinrol-bench PRIVATE quinrol_core benchmark::benchmark)
set_target_properties(quinrol-bench PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

add_executable(quinrol-sim ${CMAKE_CURRENT_SOURCE_DIR}/quinrol_sim.cpp)
target_link_libraries(quinrol-sim PRIVATE quinrol_core)
set_target_properties(quinrol-sim PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

# Loading a saved game into a program that knows many players.
add_executable(quinrol-bench-files ${CMAKE_CURRENT_SOURCE_DIR}/bench_files.cpp)
target_link_libraries(quinrol-bench-files PRIVATE quinrol_data benchmark::benchmark)
set_target_properties(quinrol-bench-files PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

# Start-up of the program against a bare Qt window with a menu bar, as ratios of time and
# memory: quinrol-bench-startup runs the two others.
add_executable(quinrol-bench-startup ${CMAKE_CURRENT_SOURCE_DIR}/bench_startup.cpp)
set_target_properties(quinrol-bench-startup PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
add_executable(quinrol-bench-startup-bare ${CMAKE_CURRENT_SOURCE_DIR}/startup_bare.cpp)
target_link_libraries(quinrol-bench-startup-bare PRIVATE Qt6::Widgets)
add_executable(quinrol-bench-startup-program ${CMAKE_CURRENT_SOURCE_DIR}/startup_program.cpp)
target_link_libraries(quinrol-bench-startup-program PRIVATE quinrol_ui)
add_dependencies(quinrol-bench-startup quinrol-bench-startup-bare quinrol-bench-startup-program quinrol_runtime_files)

# The simulator's usage, and the animation it played named in its output.
if(QUINROL_BUILD_TESTS)
  # --help answers on standard output and succeeds.
  add_test(NAME sim_usage COMMAND sh -c "out=$(\"$0\" --help) && printf '%s' \"$out\" | grep -q '^usage: quinrol-sim .*--frames 2|8'"
    $<TARGET_FILE:quinrol-sim>)
  add_test(NAME sim_names_its_frames COMMAND quinrol-sim --games 6 --players 2 --frames 8)
  set_tests_properties(sim_names_its_frames PROPERTIES PASS_REGULAR_EXPRESSION "frames 8 per roll \\(ordinary play\\)")
  add_test(NAME sim_refuses_odd_frames COMMAND quinrol-sim --frames 3)
  set_tests_properties(sim_refuses_odd_frames PROPERTIES WILL_FAIL TRUE)
  add_test(NAME sim_refuses_unknown_strategy COMMAND quinrol-sim --strategy rules,lucky)
  set_tests_properties(sim_refuses_unknown_strategy PROPERTIES WILL_FAIL TRUE)
  # The beginner's mean over 3000 games (standard error about 1.2) lies in 200..215.
  add_test(NAME sim_beginner_mean COMMAND sh -c "\"$0\" --games 3000 --strategy beginner --seed 3 | awk '$1 == \"total\" && NF == 5 {ok = $2 >= 200 && $2 <= 215} END{exit !ok}'"
    $<TARGET_FILE:quinrol-sim>)
  # Two strategies head to head: a line of wins for each, the shares adding up to 100%,
  # and over these hundred seeded games the player to win not behind the perfect player
  # (too few games to show its lead: that takes the long run of the closing figures,
  # 200,000 games).
  add_test(NAME sim_win_against_perfect COMMAND sh -c "\"$0\" --games 100 --players 2 --series 1 --seed 2 --strategy win,perfect | awk '/^win wins [0-9.]+% [(]se [0-9.]+[)]/{w = $3 + 0} /^perfect wins [0-9.]+% [(]se [0-9.]+[)]/{p = $3 + 0} END{exit !(w >= p && w + p > 99.99 && w + p < 100.01)}'"
    $<TARGET_FILE:quinrol-sim>)
endif()

# The game history of 100,000 games: reading a player's games, the history window's
# charts made and drawn, the high scores, and the size of the file.
add_executable(quinrol-bench-history ${CMAKE_CURRENT_SOURCE_DIR}/bench_history.cpp)
target_link_libraries(quinrol-bench-history PRIVATE quinrol_ui benchmark::benchmark)
