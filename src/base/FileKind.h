// What lies at a path the game or a tool is about to write, without following a link: the
// one rule for every file written, which replaces only regular files. Plain C++ so the
// tools without Qt share it.
#pragma once

#include <sys/stat.h>

// Empty when nothing lies at Path or a regular file does; else what lies there ("a FIFO").
inline const char* NotRegularFile(const char* Path)
{
    struct stat st = {};
    if (lstat(Path, &st) != 0 || S_ISREG(st.st_mode))
        return "";
    if (S_ISLNK(st.st_mode))
        return "a symbolic link";
    if (S_ISDIR(st.st_mode))
        return "a folder";
    if (S_ISFIFO(st.st_mode))
        return "a FIFO";
    if (S_ISSOCK(st.st_mode))
        return "a socket";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return "a device";
    return "not a regular file";
}
