# Benchmarks of the rules and the computer player, and the headless simulator.
# A new file must be listed here.
find_package(benchmark REQUIRED)
quinrol_check_listed(${CMAKE_CURRENT_SOURCE_DIR} "*.cpp;*.h"
  bench_coach.cpp bench_computer.cpp bench_perfect.cpp ComputerGame.h quinrol_sim.cpp bench_files.cpp)

add_executable(quinrol-bench ${CMAKE_CURRENT_SOURCE_DIR}/bench_coach.cpp ${CMAKE_CURRENT_SOURCE_DIR}/bench_computer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/bench_perfect.cpp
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

# The simulator's usage, and the animation it played named in its output.
if(QUINROL_BUILD_TESTS)
  # --help answers on standard output and succeeds.
  add_test(NAME sim_usage COMMAND sh -c "out=$(\"$0\" --help) && printf '%s' \"$out\" | grep -q '^usage: quinrol-sim .*--frames 2|8'"
    $<TARGET_FILE:quinrol-sim>)
  add_test(NAME sim_names_its_frames COMMAND quinrol-sim --games 6 --players 2 --frames 8)
  set_tests_properties(sim_names_its_frames PROPERTIES PASS_REGULAR_EXPRESSION "frames 8 per roll \\(ordinary play\\)")
  add_test(NAME sim_refuses_odd_frames COMMAND quinrol-sim --frames 3)
  set_tests_properties(sim_refuses_odd_frames PROPERTIES WILL_FAIL TRUE)
endif()
