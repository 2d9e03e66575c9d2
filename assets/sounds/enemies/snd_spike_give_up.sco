; The spike thrower loses the hero: a long croak as its quills settle.
; loudness -27
$CORRIDOR
i "Voice"   0    0.55  0    135 105 70 $AH $OO 0.85 0.3 14  ; croak
i "Rattle"  0.1  0.55  -14  2500 $WOOD 36 10 0.025 -8       ; quills
