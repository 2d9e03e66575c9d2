; The final boss's melee swing.
; loudness -18
$HALL
i "Voice"   0     0.42  -1  130 200 115 $EH $AH 0.75 1 45  ; hiss
i "Noise"   0     0.24  -1  180 1100 0.7 0.75              ; claw coming
i "Noise"   0.17  0.35  0   1000 200 0.7 0.08              ; claw going
i "Rattle"  0.17  0.06  -5  420 $SHELL 40 40 0.09 0        ; snap
