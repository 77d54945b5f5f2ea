# Writes to `output` the source of `name`::title_picture(), which returns the bytes of the file `bitmap`.
file(READ ${bitmap} digits HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${digits}")
file(WRITE ${output} "#include \"${name}/${name}.h\"

runner::Bitmap ${name}::title_picture()
{
    static constexpr unsigned char file[] = {${bytes}};
    return {file};
}
")
