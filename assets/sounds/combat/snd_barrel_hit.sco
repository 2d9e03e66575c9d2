; A barrel or vent is hit by a bullet, a bug or an explosion.
; loudness -23
$NEAR
i "Strike"  0  0.45  0   172 $DRUM        ; drum
i "Strike"  0  0.16  -7  980 $PLATE       ; skin
i "Noise"   0  0.03  -7  3400 2200 1.4 0  ; puncture
