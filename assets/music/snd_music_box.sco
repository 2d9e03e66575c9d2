; The music box's tune.
; loudness -27, loop 16
t 0 120
i "Hall" 0 -1 0.85 -6 0.375
i "Play" 0 1 "Comb" -10 0.5 0 1 "$CALL. | $CLOSE."
i "Play" 0 4 "Pad" -22 0.3 0 1 "d3+f3+a3 d3+f3+bb3 c3+e3+g3 c3+f3+a3 d3+f3+a3 d3+f3+bb3 cs3+e3+a3 d3+f3+a3"
i "Play" 0 4 "Bass" -16 0.3 0 1 "d2 bb1 c2 f2 d2 bb1 a1 d2"
f 0 32
