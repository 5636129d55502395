# Builds one after another over the same folders, as a player's build tree sees them: the
# shipped files change, the player edits the files beside the executable, and no build may
# replace an edited one.
#
#   cmake -DINSTALL_SCRIPT=<install_shipped_data.cmake> -DWORK_DIR=<empty folder> -P shipped_data_test.cmake
cmake_minimum_required(VERSION 3.25)

set(data "${WORK_DIR}/data")
set(bin "${WORK_DIR}/bin")
set(record "${WORK_DIR}/record")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${data}")

function(fail what)
  message(FATAL_ERROR "${what}")
endfunction()

# Runs the data step; its output (what the player reads in the build log) goes into build_said.
function(build)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -DSHIPPED_DIR=${data} -DTARGET_DIR=${bin} -DRECORD_DIR=${record}
            -P "${INSTALL_SCRIPT}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the data step failed (${result}): ${out}${err}")
  endif()
  string(STRIP "${out}${err}" said)
  set(build_said "${said}" PARENT_SCOPE)
endfunction()

function(ship name content)
  file(WRITE "${data}/${name}" "${content}")
endfunction()

function(edit name content)
  file(WRITE "${bin}/${name}" "${content}")
endfunction()

function(expect_file name content)
  if(NOT EXISTS "${bin}/${name}")
    fail("${name}: missing beside the executable")
  endif()
  file(READ "${bin}/${name}" actual)
  if(NOT actual STREQUAL content)
    fail("${name}: holds \"${actual}\", expected \"${content}\"")
  endif()
endfunction()

function(expect_silence step)
  if(NOT build_said STREQUAL "")
    fail("${step}: the build said \"${build_said}\", expected nothing")
  endif()
endfunction()

# The build said one line, naming the kept file and where the newer shipped one is.
function(expect_notice_for name step)
  string(FIND "${build_said}" "\n" line_break)
  string(FIND "${build_said}" "Kept ${bin}/${name}," kept_at)
  string(FIND "${build_said}" "it is ${data}/${name}" shipped_at)
  if(NOT line_break EQUAL -1 OR NOT kept_at EQUAL 0 OR shipped_at EQUAL -1)
    fail("${step}: expected one line naming ${bin}/${name} and ${data}/${name}, the build said \"${build_said}\"")
  endif()
endfunction()

# Every file below bin and the record with its content: what a build may have changed.
function(snapshot out)
  file(GLOB_RECURSE files "${bin}/*" "${record}/*")
  set(all "")
  foreach(path IN LISTS files)
    file(READ "${path}" content HEX)
    string(APPEND all "${path}=${content};")
  endforeach()
  set(${out} "${all}" PARENT_SCOPE)
endfunction()

# Nothing installed: every shipped file is put beside the executable.
ship(dict.txt "АБАК\n")
ship(help.html "<p>1</p>\n")
build()
expect_file(dict.txt "АБАК\n")
expect_file(help.html "<p>1</p>\n")
expect_silence("first build")

# An untouched install and a newer shipped file: replaced.
ship(dict.txt "АБАК\nАБАЖУР\n")
ship(help.html "<p>2</p>\n")
build()
expect_file(dict.txt "АБАК\nАБАЖУР\n")
expect_file(help.html "<p>2</p>\n")
expect_silence("newer shipped files over untouched ones")

# Edited beside the executable, the shipped file unchanged: kept, and not a word.
edit(dict.txt "АБАК\nАБАЖУР\nБАНКОМАТ\n")
edit(help.html "<p>mine</p>\n")
build()
expect_file(dict.txt "АБАК\nАБАЖУР\nБАНКОМАТ\n")
expect_file(help.html "<p>mine</p>\n")
expect_silence("edited files, same shipped ones")

# Edited, and a newer shipped file: kept, and one line says where the newer one is.
ship(dict.txt "АБАК\nАБАЖУР\nАББАТ\n")
build()
expect_file(dict.txt "АБАК\nАБАЖУР\nБАНКОМАТ\n")
expect_file(help.html "<p>mine</p>\n")
expect_notice_for(dict.txt "an edited dict.txt and a newer shipped one")

# The same build again: nothing changes, nothing is said.
snapshot(before)
build()
snapshot(after)
if(NOT before STREQUAL after)
  fail("a second build changed the files")
endif()
expect_silence("second build")

# The player takes the newer shipped file by removing the edited one; from then on newer
# shipped files replace it again.
file(REMOVE "${bin}/dict.txt")
build()
expect_file(dict.txt "АБАК\nАБАЖУР\nАББАТ\n")
ship(dict.txt "АБАК\nАБАЖУР\nАББАТ\nАББАТИСА\n")
build()
expect_file(dict.txt "АБАК\nАБАЖУР\nАББАТ\nАББАТИСА\n")
expect_silence("the shipped file taken back")

# A build tree from before the records: a file equal to the shipped one is taken as the
# build's; any other is the player's, kept with the one-line notice, once.
file(REMOVE_RECURSE "${record}")
edit(dict.txt "МОЙ\n")
build()
expect_file(dict.txt "МОЙ\n")
string(FIND "${build_said}" "the newer shipped dict.txt was not installed: it is ${data}/dict.txt" at)
if(at EQUAL -1)
  fail("an edited dict.txt without a record: the build said \"${build_said}\"")
endif()
ship(help.html "<p>3</p>\n")
edit(help.html "<p>3</p>\n")
build()
expect_silence("build after the notice")
ship(help.html "<p>4</p>\n")
build()
expect_file(help.html "<p>4</p>\n")
expect_file(dict.txt "МОЙ\n")

# A symbolic link beside the executable is the player's, also to a file that holds just what
# the build put there, and also when its file is not there (on a drive not mounted, say): the
# link stays, and so does the file at its end.
ship(help.html "<p>5</p>\n")
build()
file(WRITE "${WORK_DIR}/mine.html" "<p>5</p>\n")
file(REMOVE "${bin}/help.html")
file(CREATE_LINK "${WORK_DIR}/mine.html" "${bin}/help.html" SYMBOLIC)
ship(help.html "<p>6</p>\n")
build()
expect_file(help.html "<p>5</p>\n")
file(REMOVE "${WORK_DIR}/mine.html")
ship(help.html "<p>7</p>\n")
build()
if(NOT IS_SYMLINK "${bin}/help.html" OR EXISTS "${WORK_DIR}/mine.html")
  fail("a link beside the executable to a file not there was replaced")
endif()

# A file beside the executable that the builder may not read (mode 0) is the player's too: it
# stays. Root reads every file, so there the step runs as a plain user, in a folder of its own
# under /tmp that such a user can reach.
string(RANDOM LENGTH 8 suffix)
set(unreadable_dir "/tmp/krovena-shipped-data-${suffix}")
file(MAKE_DIRECTORY "${unreadable_dir}/data" "${unreadable_dir}/bin" "${unreadable_dir}/record")
file(COPY_FILE "${INSTALL_SCRIPT}" "${unreadable_dir}/install_shipped_data.cmake")
file(WRITE "${unreadable_dir}/data/dict.txt" "АБАК\n")
file(WRITE "${unreadable_dir}/bin/dict.txt" "МОЙ\n")
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(as_builder "")
if(uid STREQUAL "0")
  execute_process(COMMAND chown -R 65534:65534 "${unreadable_dir}" COMMAND_ERROR_IS_FATAL ANY)
  set(as_builder setpriv --reuid=65534 --regid=65534 --clear-groups)
endif()
execute_process(COMMAND chmod 000 "${unreadable_dir}/bin/dict.txt" COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND ${as_builder} "${CMAKE_COMMAND}" -DSHIPPED_DIR=${unreadable_dir}/data
          -DTARGET_DIR=${unreadable_dir}/bin -DRECORD_DIR=${unreadable_dir}/record
          -P "${unreadable_dir}/install_shipped_data.cmake"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(CHMOD "${unreadable_dir}/bin/dict.txt" PERMISSIONS OWNER_READ OWNER_WRITE)
file(READ "${unreadable_dir}/bin/dict.txt" kept)
file(REMOVE_RECURSE "${unreadable_dir}")
if(NOT result EQUAL 0)
  fail("the data step failed beside an unreadable dict.txt (${result}): ${out}${err}")
endif()
if(NOT kept STREQUAL "МОЙ\n")
  fail("an edited dict.txt the builder may not read was replaced: it holds \"${kept}\"")
endif()
