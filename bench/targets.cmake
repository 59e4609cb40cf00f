# Benchmarks of the rules and the computer player, and the headless simulator.
find_package(benchmark REQUIRED)

add_executable(quinrol-bench ${CMAKE_CURRENT_SOURCE_DIR}/bench_computer.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ComputerGame.h)
target_link_libraries(quinrol-bench PRIVATE quinrol_core benchmark::benchmark)
set_target_properties(quinrol-bench PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

add_executable(quinrol-sim ${CMAKE_CURRENT_SOURCE_DIR}/quinrol_sim.cpp)
target_link_libraries(quinrol-sim PRIVATE quinrol_core)
set_target_properties(quinrol-sim PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
