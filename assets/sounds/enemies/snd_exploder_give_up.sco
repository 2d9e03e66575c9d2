; The exploder loses the hero: it deflates.
; loudness -27
$CORRIDOR
i "Voice"    0    0.6   0    400 290 150 $OH $OO 1.1 0.12 8  ; moan
i "Bubbles"  0.1  0.55  -7   180 520 10                      ; sac
i "Noise"    0    0.6   -14  3200 1100 0.5 0.15              ; gas
