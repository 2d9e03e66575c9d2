; The slot machine's reels spin for four seconds, fewer as they stop.
; loudness -27
$NEAR
i "Servo"   0     4.6  -15  120 96 700               ; motor
i "Rattle"  0     2    -7   1500 $WOOD 19 15 0.03 0  ; first reel
i "Rattle"  0.02  3    -7   1180 $WOOD 18 12 0.03 0  ; second
i "Rattle"  0.04  4    -7   930 $WOOD 17 8 0.04 0    ; third
{ 8 BAR
i "Chime"   [$BAR * 0.5]  0.2  -15  74 1.5           ; jingle
i "Chime"   [$BAR * 0.5 + 0.125]  0.2  -17  81 1.5
i "Chime"   [$BAR * 0.5 + 0.25]  0.2  -17  78 1.5
i "Chime"   [$BAR * 0.5 + 0.375]  0.2  -17  83 1.5
}
