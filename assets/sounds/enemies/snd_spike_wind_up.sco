; The spike thrower winds up and strikes.
; loudness -22
$NEAR
i "Voice"   0     0.24  0   120 190 230 $OH $EH 0.95 0.7 30  ; bark
i "Rattle"  0     0.16  -8  2900 $WOOD 50 70 0.025 4         ; quills
i "Noise"   0.06  0.16  -6  2200 700 0.7 0.3                 ; swipe
