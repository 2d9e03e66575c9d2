; The first boss's death cry.
; loudness -15
$HALL
i "Rattle"   0    0.2  -4   330 $SHELL 30 18 0.1 -3          ; carapace
i "Voice"    0    2.3  0    120 105 32 $EH $OO 0.62 0.85 15  ; chest
i "Voice"    0    1.7  -4   340 300 80 $EE $OH 0.95 0.7 24   ; throat
i "Bubbles"  0.7  1.5  -12  110 420 26                       ; ichor
i "Thump"    1.5  0.6  -3   95 32 3                          ; collapse
