# file: src/closure.cpp
# breaks: only R1 - R2 tried
s/(r1 \& ~r2 \& ~common) == 0 ? 1 : (r2 \& ~r1 \& ~common) == 0 ? 2 : 0/(r1 \& ~r2 \& ~common) == 0 ? 1 : 0/
