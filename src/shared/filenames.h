// Directory and file-name routines used to build save-dialog folders and the
// cross-reference labels of PiCTeX pictures.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace soil {

// The current working directory ("/" when it cannot be read), of any length.
std::string CurrentDirectory();

// Copies the part of source after its last '/' or '\' (the whole source when it
// holds neither) into dest of the given capacity (at most capacity - 1
// characters and a terminator; nothing when capacity is 0) and returns the
// index in source where that part starts (0 without a separator).
int FileNameWithoutPath(char* dest, std::size_t capacity, const char* source);

// The same on strings: the part after the last separator.
std::string FileNameWithoutPath(std::string_view source);

// Copies source up to its first full stop, at most 24 characters, and
// terminates it; dest must hold 25 bytes. A multi-byte UTF-8 character is
// never cut in half: the copy stops before a character that would not fit
// (bytes that are no UTF-8 are cut at 24).
void FileNameWithoutExtension(char* dest, const char* source);

std::string FileNameWithoutExtension(std::string_view source);

// FileNameWithoutExtension(FileNameWithoutPath(path)): the base name used in
// figure labels.
std::string FileBaseLabel(std::string_view path);

// The base name of a chosen file: within the part after the last '/' or '\',
// the characters between the last full stop and the full stop before it (or
// the start of that part). "/x/v1.2/W.tex" gives "W", "run.2.tex" gives "2";
// a name without a full stop is taken whole ("/x/README" gives "README").
std::string FileBaseName(std::string_view path);

}  // namespace soil
