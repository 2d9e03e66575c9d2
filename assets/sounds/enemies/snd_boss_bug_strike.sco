; The first boss strikes.
; loudness -17
$HALL
i "Voice"    0     0.32  -2   85 130 100 $AH $EH 0.68 0.9 34  ; grunt
i "Noise"    0     0.2   -5   260 1200 0.8 0.8                ; claw
i "Thump"    0.17  0.4   1    125 36 4                        ; floor
i "Strike"   0.17  0.45  -5   104 $DRUM
i "Scatter"  0.2   0.35  -15  500 1700 $SHELL 7 0.06          ; grit
