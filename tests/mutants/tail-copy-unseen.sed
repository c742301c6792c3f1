# file: src/report.cpp
# breaks: the lines after the dependencies left unread where no copy reads them, and the count of the warnings left out unsaid
s/^        finish_input();$/        (void)0;/
