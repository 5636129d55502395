# Puts the shipped data files (the dictionary, the manual, their notices) beside the executable
# without ever replacing one that the player has changed there, as package managers treat
# edited configuration files:
#   - where the file is missing, the shipped one is put there;
#   - a file still byte for byte what a build put there is replaced by a newer shipped one;
#   - a file changed since (by the dictionary editor or by hand) stays; the first build that
#     meets a newer shipped one says in one line that it was not installed and where it is.
# What a build put there is recorded as a SHA-256 per file in RECORD_DIR, in the build tree and
# outside the executable's folder; so is the shipped file the last build saw, so that the
# notice is given once for each new shipped file and not at every build.
#
#   cmake -DSHIPPED_DIR=<data> -DTARGET_DIR=<bin> -DRECORD_DIR=<record> -P install_shipped_data.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var SHIPPED_DIR TARGET_DIR RECORD_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "install_shipped_data.cmake: ${var} is not set")
  endif()
endforeach()

# The hash a record file holds; empty where there is none.
function(read_record path out)
  set(value "")
  if(EXISTS "${path}")
    file(READ "${path}" value)
    string(STRIP "${value}" value)
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(write_record path value)
  read_record("${path}" old)
  if(NOT old STREQUAL value)
    file(WRITE "${path}" "${value}\n")
  endif()
endfunction()

# The file's hash; empty for anything that is not a file the build could have put there: a
# folder, or a symbolic link (the player's, to a dictionary kept elsewhere, say).
function(hash_of path out)
  set(value "")
  if(EXISTS "${path}" AND NOT IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
    file(SHA256 "${path}" value)
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Copied under another name first and renamed into place: an interrupted build leaves either
# the old file or the whole new one, never a part that the next build would take for an edit.
# The record follows the file.
function(put_shipped_file shipped target record hash)
  get_filename_component(name "${target}" NAME)
  set(partial "${TARGET_DIR}/.${name}.installing")
  file(COPY_FILE "${shipped}" "${partial}")
  file(RENAME "${partial}" "${target}")
  write_record("${record}" "${hash}")
endfunction()

file(MAKE_DIRECTORY "${TARGET_DIR}" "${RECORD_DIR}")
file(GLOB shipped_files LIST_DIRECTORIES false "${SHIPPED_DIR}/*")
# What stands beside the executable, read from the folder: EXISTS asks for the right to read
# the file, and a file the builder may not read is still the player's.
file(GLOB standing LIST_DIRECTORIES true RELATIVE "${TARGET_DIR}" "${TARGET_DIR}/*")
foreach(shipped IN LISTS shipped_files)
  get_filename_component(name "${shipped}" NAME)
  set(target "${TARGET_DIR}/${name}")
  set(installed_record "${RECORD_DIR}/${name}.installed")
  set(seen_record "${RECORD_DIR}/${name}.shipped")
  file(SHA256 "${shipped}" shipped_hash)
  read_record("${installed_record}" installed_hash)
  read_record("${seen_record}" seen_hash)
  hash_of("${target}" target_hash)

  if(NOT name IN_LIST standing AND NOT EXISTS "${target}" AND NOT IS_SYMLINK "${target}")
    put_shipped_file("${shipped}" "${target}" "${installed_record}" "${shipped_hash}")
  elseif(target_hash STREQUAL shipped_hash)
    # Already the shipped file (the player took it, or a build before these records put it).
    write_record("${installed_record}" "${shipped_hash}")
  elseif(NOT installed_hash STREQUAL "" AND target_hash STREQUAL installed_hash)
    # Untouched since a build put it there: the newer shipped file takes its place.
    put_shipped_file("${shipped}" "${target}" "${installed_record}" "${shipped_hash}")
  elseif(NOT shipped_hash STREQUAL seen_hash AND NOT shipped_hash STREQUAL installed_hash)
    message(NOTICE "Kept ${target}, changed since the build put it there; "
                   "the newer shipped ${name} was not installed: it is ${shipped}")
  endif()
  write_record("${seen_record}" "${shipped_hash}")
endforeach()
