; The bug walker loses the hero: a sinking grumble.
; loudness -27
$CORRIDOR
i "Voice"   0     0.55  0    210 170 105 $EH $OO 1.15 0.4 19  ; grumble
i "Rattle"  0.35  0.3   -12  1150 $SHELL 16 9 0.03 -5         ; mandibles
