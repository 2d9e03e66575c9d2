; The final boss spits a bomb.
; loudness -20
$CORRIDOR
i "Voice"    0     0.24  -1  75 110 170 $OO $AH 0.7 0.7 26  ; retch
i "Bubbles"  0     0.2   -5  150 500 10                     ; gullet
i "Thump"    0.09  0.14  -2  330 85 2                       ; pop
i "Noise"    0.1   0.35  -5  900 2800 0.7 0.08              ; spray
