# file: src/report.cpp
# breaks: the copy read again from the file's start after its windows
s/    in.seekg(static_cast<std::streamoff>(from));/    (void)from;/
