# file: src/sheet.cpp
# breaks: of the writings of a tie, the first is taken, not the least, so one exercise by two names is written two ways
s/        if (least.empty() || w < least)/        if (least.empty())/
