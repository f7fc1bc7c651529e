# Writes the bytes of INPUT into OUTPUT as the C++ function NAME, which answers them as a std::string_view.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){16})" "\\1\n    " bytes "${bytes}")
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
file(WRITE ${OUTPUT} "#include <string_view>\n\nnamespace {\nconstexpr char bytes[] = {\n    ${bytes}};\n}\n\n"
     "std::string_view ${NAME}();\n\nstd::string_view ${NAME}() {\n    return {bytes, ${size}};\n}\n")
