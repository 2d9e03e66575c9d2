; A smoke emitter smoulders.
; loudness -36, loop 4
$STEADY
i "Air"      0  4    -3   340 1.3 0.5 0.35  ; billow
i "Air"      0  4    -12  3200 1 0.75 0.3   ; leak
i "Crackle"  0  2.6  -9   2200 30 30 0.4    ; embers
i "Crackle"  2  2.6  -9   1700 30 30 0.4
