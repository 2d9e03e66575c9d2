; The bug walker dies.
; loudness -20
$CORRIDOR
i "Rattle"   0     0.08  -4   700 $SHELL 55 40 0.06 -3        ; carapace
i "Voice"    0     0.62  0    420 380 95 $EE $OH 1.25 0.7 27  ; squeal
i "Bubbles"  0.15  0.5   -9   240 800 14                      ; ichor
i "Rattle"   0.5   0.35  -17  1500 $SHELL 22 8 0.03 -8        ; legs twitching
