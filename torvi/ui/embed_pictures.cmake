# Writes OUTPUT: one `constexpr unsigned char kPicture_<name>[]` per file of PICTURES,
# <name> being the file name without its extension.
set(_text "// Generated from torvi/ui/res by embed_pictures.cmake; do not edit.\n")
foreach(_picture IN LISTS PICTURES)
  get_filename_component(_name "${_picture}" NAME_WE)
  file(READ "${_picture}" _hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
  string(APPEND _text "constexpr unsigned char kPicture_${_name}[] = {${_bytes}};\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "${_text}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
