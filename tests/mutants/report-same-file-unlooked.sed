# file: src/report.cpp
# breaks: the lines after the sections not looked over where the output is the input
/    if (std::filesystem::equivalent(inp_name, out_name, ec)) {/{n;s/        finish_input();/        (void)0;/}
