# The developer console's settings; see docs/console.md.
set(CABLE_PUZZLE_CONSOLE_DIGEST "" CACHE STRING "The MD5 digest of the console's password; empty lets nobody in")
set(CABLE_PUZZLE_CONSOLE_TAPS "LLRRLR" CACHE STRING "The six taps that open the console, each L or R")

string(TOUPPER "${CABLE_PUZZLE_CONSOLE_DIGEST}" console_digest)
string(REPEAT "[0-9A-F]" 32 digest_pattern)
if(NOT console_digest MATCHES "^(${digest_pattern})?$")
  message(FATAL_ERROR "CABLE_PUZZLE_CONSOLE_DIGEST must be 32 hexadecimal digits, or empty")
endif()
if(NOT CABLE_PUZZLE_CONSOLE_TAPS MATCHES "^[LR][LR][LR][LR][LR][LR]$")
  message(FATAL_ERROR "CABLE_PUZZLE_CONSOLE_TAPS must be six letters, each L or R")
endif()

set_source_files_properties(
  game_shell/console/console_settings.cpp
  PROPERTIES COMPILE_DEFINITIONS "CONSOLE_DIGEST=\"${console_digest}\";CONSOLE_TAPS=\"${CABLE_PUZZLE_CONSOLE_TAPS}\"")
